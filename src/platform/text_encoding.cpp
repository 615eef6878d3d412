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

bool inRange(uchar c, uchar low, uchar high)
{
    return c >= low && c <= high;
}

// Strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
// Sets *multiByte when at least one sequence is longer than one byte.
bool isValidUtf8(const QByteArray &bytes, bool *multiByte)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype n = bytes.size();
    *multiByte = false;
    for (qsizetype i = 0; i < n;) {
        const uchar c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        uchar low = 0x80, high = 0xBF;  // the allowed range of the second byte
        if (inRange(c, 0xC2, 0xDF)) {
            length = 2;
        } else if (inRange(c, 0xE0, 0xEF)) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (inRange(c, 0xF0, 0xF4)) {
            length = 4;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (n - i < length || !inRange(p[i + 1], low, high))
            return false;
        for (int k = 2; k < length; ++k)
            if (!inRange(p[i + k], 0x80, 0xBF))
                return false;
        *multiByte = true;
        i += length;
    }
    return true;
}

bool isShiftJisLead(uchar c)
{
    return inRange(c, 0x81, 0x9F) || inRange(c, 0xE0, 0xFC);
}

bool isShiftJisTrail(uchar c)
{
    return inRange(c, 0x40, 0x7E) || inRange(c, 0x80, 0xFC);
}

// The slow path for Shift_JIS bytes that hold an error: each character (one
// byte, or a lead byte and its trail byte) on its own, so that every place
// that does not decode shows as one kUndecodable and nothing is dropped. A
// decoder's error flag stays set once raised, so each non-ASCII character
// gets a fresh one; ASCII always decodes and goes in runs.
QString decodeShiftJisByCharacter(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        qsizetype width = 0;
        if (uchar(bytes.at(i)) < 0x80) {
            while (i + width < n && uchar(bytes.at(i + width)) < 0x80)
                ++width;
        } else {
            width = (isShiftJisLead(uchar(bytes.at(i))) && i + 1 < n && isShiftJisTrail(uchar(bytes.at(i + 1)))) ? 2 : 1;
        }
        QStringDecoder decoder(kCodec, QStringConverter::Flag::Stateless);
        const QString part = decoder(QByteArrayView(bytes.constData() + i, width));
        if (decoder.hasError() || part.isEmpty())
            text.append(QChar(kUndecodable));
        else
            text.append(part);
        i += width;
    }
    return text;
}
}  // namespace

TextEncoding detectEncoding(const QByteArray &bytes)
{
    if (bytes.startsWith(kUtf8Mark))
        return TextEncoding::Utf8WithMark;
    bool multiByte = false;
    if (isValidUtf8(bytes, &multiByte) && multiByte)
        return TextEncoding::Utf8;
    return TextEncoding::ShiftJis;
}

static std::unique_ptr<QStringDecoder> newDecoder(TextEncoding encoding)
{
    // Qt's UTF-8 decoder turns each bad byte into U+FFFD and, unless told
    // otherwise, drops a leading mark: right for the mark of a marked list,
    // wrong for a U+FEFF that is text in a list without one.
    if (encoding == TextEncoding::ShiftJis)
        return std::make_unique<QStringDecoder>(kCodec, QStringConverter::Flag::Stateless);
    if (encoding == TextEncoding::Utf8WithMark)
        return std::make_unique<QStringDecoder>(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    return std::make_unique<QStringDecoder>(QStringConverter::Utf8,
                                            QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
}

LineDecoder::LineDecoder(TextEncoding encoding) : m_encoding(encoding), m_decoder(newDecoder(encoding)) {}

DecodeResult LineDecoder::decode(const QByteArray &line)
{
    DecodeResult result;
    m_decoder->resetState();
    result.text = (*m_decoder)(line);
    if (m_decoder->hasError()) {
        result.complete = false;
        if (m_encoding == TextEncoding::ShiftJis)
            result.text = decodeShiftJisByCharacter(line);
        m_decoder = newDecoder(m_encoding);  // once raised, its error flag stays set
    }
    // A NUL byte decodes, but is no character a teacher typed: it would print
    // as nothing and vanish from a text box. It is damage like any other.
    if (line.contains('\0')) {
        result.text.replace(QChar(0), QChar(kUndecodable));
        result.complete = false;
    }
    return result;
}

DecodeResult decodeText(const QByteArray &bytes, TextEncoding encoding)
{
    return LineDecoder(encoding).decode(bytes);
}

QString decodeWordList(const QByteArray &bytes)
{
    return decodeText(bytes, detectEncoding(bytes)).text;
}

QString decodeWordListForTextBox(const QByteArray &bytes)
{
    QString text = decodeWordList(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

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

static EncodeResult encodeUtf8(const QString &text, bool mark)
{
    EncodeResult result;
    // Qt's encoder silently drops a lone surrogate; refuse it instead.
    int line = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            result.badCharacter = QString(c);
            result.badLine = line;
            return result;
        } else if (c == QLatin1Char('\n')) {
            ++line;
        }
    }
    result.bytes = mark ? kUtf8Mark + text.toUtf8() : text.toUtf8();
    result.ok = true;
    return result;
}

EncodeResult encodeText(const QString &text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::ShiftJis:
        return encodeShiftJis(toCodePage932Forms(text));
    case TextEncoding::Utf8:
        return encodeUtf8(text, false);
    case TextEncoding::Utf8WithMark:
        return encodeUtf8(text, true);
    }
    return {};
}

}  // namespace platform
