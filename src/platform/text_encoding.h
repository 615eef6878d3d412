#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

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
    QString badCharacter;  // the first character Shift_JIS cannot hold
    int badLine = 0;       // its line, counted from 1
};

// Encodes text as Shift_JIS, refusing text that it cannot hold.
EncodeResult encodeShiftJis(const QString &text);

}  // namespace platform
