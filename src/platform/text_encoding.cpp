#include "platform/text_encoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

namespace {
constexpr const char *kCodec = "Shift_JIS";

struct LookAlike
{
    char16_t typed;
    char16_t cp932;
};

constexpr LookAlike kLookAlikes[] = {
    {u'\u301C', u'\uFF5E'},  // wave dash → fullwidth tilde
    {u'\u2212', u'\uFF0D'},  // minus sign → fullwidth hyphen-minus
    {u'\u2014', u'\u2015'},  // em dash → horizontal bar
    {u'\u2016', u'\u2225'},  // double vertical line → parallel to
    {u'\u00A2', u'\uFFE0'},  // cent sign → fullwidth cent
    {u'\u00A3', u'\uFFE1'},  // pound sign → fullwidth pound
    {u'\u00AC', u'\uFFE2'},  // not sign → fullwidth not
};
}  // namespace

QString decodeShiftJis(const QByteArray &bytes)
{
    QStringDecoder decoder(kCodec);
    return decoder(bytes);
}

QString decodeForTextBox(const QByteArray &bytes)
{
    QString text = decodeShiftJis(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString toCodePage932Forms(QString text)
{
    for (const LookAlike &pair : kLookAlikes)
        text.replace(QChar(pair.typed), QChar(pair.cp932));
    return text;
}

EncodeResult encodeShiftJis(const QString &text)
{
    EncodeResult result;
    QStringEncoder encoder(kCodec);
    result.bytes = encoder(text);
    if (!encoder.hasError()) {
        result.ok = true;
        return result;
    }
    // Find the culprit one character (code point) at a time.
    result.bytes.clear();
    int line = 1;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype width = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString ch = text.mid(i, width);
        QStringEncoder one(kCodec);
        const QByteArray encoded = one(ch);  // converts only when taken
        Q_UNUSED(encoded);
        if (one.hasError()) {
            result.badCharacter = ch;
            result.badLine = line;
            return result;
        }
        if (ch == QLatin1String("\n"))
            ++line;
        i += width;
    }
    return result;
}

}  // namespace platform
