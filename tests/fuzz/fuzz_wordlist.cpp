// Arbitrary bytes through the line reader, the decoder and the re-ordering.
#include "platform/text_encoding.h"
#include "wordlist/line_reader.h"
#include "wordlist/reordering.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QByteArray> lines = wordlist::splitLines(bytes);
    const QByteArray text = wordlist::withCrLfLineEnds(bytes);
    // The CR LF text must hold exactly the same lines.
    if (wordlist::splitLines(text) != lines)
        std::abort();
    for (const QByteArray &line : lines)
        if (line.contains('\r') || line.contains('\n'))
            std::abort();

    const QString shown = platform::decodeShiftJis(text);
    const platform::EncodeResult back = platform::encodeShiftJis(platform::toCodePage932Forms(shown));
    if (!back.ok && back.badLine < 1)
        std::abort();

    if (lines.size() >= wordlist::kWordListLines) {
        wordlist::RandomEngine engine(size);
        const QByteArray reordered = wordlist::reorderedText(lines, wordlist::drawQuestionOrder(engine));
        const QList<QByteArray> out = wordlist::splitLines(reordered);
        if (out.size() != wordlist::kWordListLines || out.mid(0, 3) != lines.mid(0, 3))
            std::abort();
    }
    return 0;
}
