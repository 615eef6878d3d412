#pragma once

#include <thread>

namespace window_parts {

// Reads fontconfig's configuration and font caches on a thread of its own
// while the program connects to the display, from its construction until
// its end. Made before the QApplication: the first window then finds
// fontconfig ready rather than parsing its XML files itself, some
// milliseconds before anything can be seen. fontconfig's start is safe from
// any thread; were Qt to get there first, the two starts would agree and
// one of them would be dropped.
class FontConfigAhead
{
public:
    FontConfigAhead();
    ~FontConfigAhead();
    FontConfigAhead(const FontConfigAhead &) = delete;
    FontConfigAhead &operator=(const FontConfigAhead &) = delete;

private:
    std::thread m_reader;
};

}  // namespace window_parts
