#include "wordlist/editable_word_list.h"

#include "wordlist/line_reader.h"

namespace wordlist {

using platform::TextEncoding;

namespace {
// A text box gives a no-break space back as a plain space; a line that only
// went through the box is still the loaded line.
QString lineKey(QString line)
{
    line.replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    return line;
}

QString lineList(const QList<int> &lines)
{
    constexpr int shown = 5;
    QStringList numbers;
    for (int i = 0; i < lines.size() && i < shown; ++i)
        numbers.append(QString::number(lines.at(i)));
    QString text = numbers.join(QStringLiteral("、")) + QStringLiteral("行目");
    if (lines.size() > shown)
        text += QStringLiteral("ほか（全%1行）").arg(lines.size());
    return text;
}

QString encodingName(TextEncoding encoding)
{
    return encoding == TextEncoding::ShiftJis ? QStringLiteral("Shift_JIS") : QStringLiteral("UTF-8");
}
}  // namespace

EditableWordList::EditableWordList(const QByteArray &loaded)
    : m_encoding(platform::detectEncoding(loaded))
{
    // The mark belongs to the file, not to line 1: a save puts it first again.
    const bool mark = m_encoding == TextEncoding::Utf8WithMark;
    LineReader reader(loaded);
    QByteArray bytes;
    while (reader.next(&bytes)) {
        if (mark && reader.linesRead() == 1)
            bytes.remove(0, platform::kUtf8Mark.size());
        const platform::DecodeResult line = platform::decodeText(bytes, m_encoding);
        if (!line.complete)
            m_undecodable.append(reader.linesRead());
        m_text.append(line.text).append(QLatin1Char('\n'));
        m_loadedLines[lineKey(line.text)].append(bytes);
    }
    m_lineCount = reader.linesRead();
}

QString EditableWordList::undecodableNote() const
{
    if (m_undecodable.isEmpty())
        return {};
    return QStringLiteral("%1に、文字として読み込めないバイトがあります（「%2」の所）。\n"
                          "その行を書き換えなければ、元のバイトのまま保存します。")
        .arg(lineList(m_undecodable), QChar(platform::kUndecodable));
}

SaveBytes EditableWordList::bytesToSave(const QString &editedText) const
{
    SaveBytes result;
    QString text = editedText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        lines.removeLast();  // the final line end, not an empty line after it

    const TextEncoding lineEncoding =
        m_encoding == TextEncoding::Utf8WithMark ? TextEncoding::Utf8 : m_encoding;
    QHash<QString, int> taken;
    QByteArray out;
    if (m_encoding == TextEncoding::Utf8WithMark)
        out.append(platform::kUtf8Mark);
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const QString key = lineKey(line);
        const auto loaded = m_loadedLines.constFind(key);
        if (loaded != m_loadedLines.constEnd()) {
            // Equal texts take the loaded forms in file order; extra copies take the last.
            const int n = taken[key]++;
            out.append(loaded->at(qMin(n, int(loaded->size()) - 1))).append(kCrLf);
            continue;
        }
        if (!m_undecodable.isEmpty() && line.contains(QChar(platform::kUndecodable))) {
            result.line = i + 1;
            result.refusal = QStringLiteral("%1行目に、読み込めなかったバイト（「%2」の所）が残っています。\n"
                                            "「%2」を消すか書き換えてから保存して下さい。ファイルは保存していません。")
                                 .arg(result.line)
                                 .arg(QChar(platform::kUndecodable));
            return result;
        }
        const platform::EncodeResult encoded = platform::encodeText(line, lineEncoding);
        if (!encoded.ok) {
            result.line = i + 1;
            result.refusal = QStringLiteral("%1行目の「%2」は %3 で保存できない文字です。\n"
                                            "この文字を消すか書き換えてから保存して下さい。ファイルは保存していません。")
                                 .arg(result.line)
                                 .arg(encoded.badCharacter, encodingName(m_encoding));
            return result;
        }
        out.append(encoded.bytes).append(kCrLf);
    }
    result.bytes = std::move(out);
    result.ok = true;
    return result;
}

}  // namespace wordlist
