#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <memory>

namespace platform {

// Word lists are Shift_JIS (code page 932) or UTF-8, with or without the
// UTF-8 byte-order mark; a list is saved in the encoding it was read in.
enum class TextEncoding { ShiftJis, Utf8, Utf8WithMark };

inline const QByteArray kUtf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

// Decides a word list's encoding from all of its bytes: UTF-8 when it starts
// with the mark, or when it is valid UTF-8 and holds at least one multi-byte
// sequence; otherwise Shift_JIS (so a pure ASCII list stays Shift_JIS).
TextEncoding detectEncoding(const QByteArray &bytes);

// The character shown where bytes do not decode.
constexpr char16_t kUndecodable = u'\uFFFD';

struct DecodeResult
{
    QString text;
    bool complete = true;  // false when some bytes did not decode (shown as kUndecodable)
};

// Decodes bytes in the given encoding. Each byte or sequence that does not
// decode becomes kUndecodable, also a sequence cut off at the end; a mark at
// the start is dropped. Line ends pass through as they are.
DecodeResult decodeText(const QByteArray &bytes, TextEncoding encoding);

// Decodes the lines of one list, one after another, in the encoding decided
// for the whole list (opening a converter costs more than decoding a line).
// Each line is decoded as decodeText decodes it.
class LineDecoder
{
public:
    explicit LineDecoder(TextEncoding encoding);
    // A copy decodes in the same encoding with a converter of its own.
    LineDecoder(const LineDecoder &other) : LineDecoder(other.m_encoding) {}
    LineDecoder &operator=(const LineDecoder &other)
    {
        if (this != &other)
            *this = LineDecoder(other.m_encoding);
        return *this;
    }
    LineDecoder(LineDecoder &&) = default;
    LineDecoder &operator=(LineDecoder &&) = default;
    DecodeResult decode(const QByteArray &line);
    TextEncoding encoding() const { return m_encoding; }

private:
    TextEncoding m_encoding;
    // On the heap: Qt's ICU-backed decoder no longer reports errors once it
    // has been moved, and a LineDecoder may be moved.
    std::unique_ptr<QStringDecoder> m_decoder;
};

// A whole word list (or working copy, or one of its lines when the caller
// has decided the encoding from the whole file) decoded as detectEncoding
// decides, for the preview and for printing.
QString decodeWordList(const QByteArray &bytes);

// A whole word list as a text box shows it: decoded as decodeWordList
// decodes it, one "\n" a line (the editor's list gives the same text).
QString decodeWordListForTextBox(const QByteArray &bytes);

// Word lists are Shift_JIS (code page 932). Bytes that do not decode are
// shown as the replacement character; the bytes themselves are never changed.
QString decodeShiftJis(const QByteArray &bytes);

// The text of a word list as a text box shows it: decoded, one "\n" a line.
QString decodeForTextBox(const QByteArray &bytes);

// Linux input methods type look-alikes (〜 U+301C, − U+2212, — U+2014 …)
// that code page 932 holds only in their other forms (～, －, ―); this turns
// them into those forms.
QString toCodePage932Forms(QString text);

struct EncodeResult
{
    bool ok = false;
    QByteArray bytes;
    QString badCharacter;  // the first character the encoding cannot hold
    int badLine = 0;       // its line, counted from 1
};

// Encodes text as Shift_JIS, refusing text that it cannot hold.
EncodeResult encodeShiftJis(const QString &text);

// Encodes text in the given encoding, refusing what it cannot hold (never
// writing "?" or dropping a character): Shift_JIS first turns the look-alikes
// into their code-page-932 forms; UTF-8 refuses a lone surrogate;
// Utf8WithMark puts the mark first.
EncodeResult encodeText(const QString &text, TextEncoding encoding);

}  // namespace platform
