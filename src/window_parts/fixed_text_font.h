#pragma once

#include <QFont>
#include <QString>

namespace window_parts {

// The font for a label whose text never changes: the font as given, or,
// when its face alone holds every letter of the text, the same font told
// not to look for other faces. Qt otherwise asks fontconfig for the face's
// fallbacks (a sort of every installed font) the first time the face is
// drawn, about a tenth of the program's start for the splash's four faces.
QFont fontForFixedText(const QFont &font, const QString &text);

}  // namespace window_parts
