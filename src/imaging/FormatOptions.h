#pragma once

namespace lumeno::imaging {

// The options of the output formats that have some. The values here are the encoders' own
// defaults, used where a settings key is missing; the output format table names the key of each
// field (see OutputFormats.h).
struct FormatOptions {
    int jpegQuality = 100;
    bool jpegGrayScale = false;
    bool jpegProgressive = false;
    int webpQuality = 100;
    bool webpLossless = false;
    bool pnmBinary = true;
    int jngQuality = 90;
    bool jngProgressive = false;
    int mngQuality = 90;
    bool mngProgressive = false;
    int jxlQuality = 90;
    bool jxlLossless = false;

    bool operator==(const FormatOptions&) const = default;
};

} // namespace lumeno::imaging
