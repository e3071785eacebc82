#pragma once

#include <QImage>
#include <vector>

namespace lumeno::imaging {

// The frames of an animated picture, composed to full size, and the file's total playing time.
// The view plays them in a loop at one uniform interval.
struct Animation {
    std::vector<QImage> frames;
    int totalDurationMs = 0;

    int uniformIntervalMs() const {
        if (frames.empty()) {
            return 100;
        }
        const int interval = totalDurationMs / static_cast<int>(frames.size());
        return interval > 0 ? interval : 100;
    }
};

} // namespace lumeno::imaging
