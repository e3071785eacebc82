#include "JpegEntropyReader.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace lumeno::imaging {

JpegEntropyReader::JpegEntropyReader(int descriptor, std::uint64_t begin, std::uint64_t end,
                                     std::size_t chunk)
    : descriptor_(descriptor), limit_(end), next_(begin), chunk_(chunk), bufferStart_(begin) {
    buffer_.resize(chunk_ + 2);
}

bool JpegEntropyReader::refill() {
    // Keeps the bytes not yet used in front, so a stuffed byte or a marker never straddles.
    const std::size_t rest = end_ - at_;
    if (rest != 0) {
        std::memmove(buffer_.data(), buffer_.data() + at_, rest);
    }
    bufferStart_ += at_;
    at_ = 0;
    end_ = rest;
    while (next_ < limit_ && end_ < buffer_.size()) {
        const std::size_t wanted =
            std::size_t(std::min<std::uint64_t>(limit_ - next_, buffer_.size() - end_));
        const ssize_t got = ::pread(descriptor_, buffer_.data() + end_, wanted, off_t(next_));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            // A file shortened under us ends the data here; what follows counts as overrun.
            readFailed_ = got < 0;
            limit_ = next_;
            break;
        }
        end_ += std::size_t(got);
        next_ += std::uint64_t(got);
        if (end_ - at_ >= 2) {
            break;
        }
    }
    return end_ - at_ >= 2;
}

void JpegEntropyReader::pad(std::uint64_t at) {
    acc_ <<= 8;
    count_ += 8;
    padBits_ += 8;
    ring_[loaded_++ & 7] = at;
}

void JpegEntropyReader::fill() {
    while (count_ <= 56) {
        if (stopped_) {
            pad(bufferStart_ + at_);
            continue;
        }
        if (end_ - at_ < 2 && !refill()) {
            if (end_ == at_ || buffer_[at_] == 0xFF) {
                stopped_ = true;
                continue;
            }
        }
        const std::uint8_t byte = buffer_[at_];
        const std::uint64_t offset = bufferStart_ + at_;
        if (byte == 0xFF) {
            if (buffer_[at_ + 1] != 0) {
                stopped_ = true; // a marker: the data of this interval ends here
                continue;
            }
            at_ += 2;
        } else {
            at_ += 1;
        }
        acc_ = (acc_ << 8) | byte;
        count_ += 8;
        ring_[loaded_++ & 7] = offset;
    }
}

void JpegEntropyReader::save(JpegCheckpoint& checkpoint) const {
    if (count_ == 0) {
        checkpoint.byte = bufferStart_ + at_;
        checkpoint.usedBits = 0;
        return;
    }
    const int back = (count_ - 1) / 8 + 1;
    checkpoint.byte = ring_[(loaded_ - std::uint32_t(back)) & 7];
    checkpoint.usedBits = std::uint8_t(back * 8 - count_);
}

void JpegEntropyReader::restore(const JpegCheckpoint& checkpoint) {
    next_ = checkpoint.byte;
    bufferStart_ = checkpoint.byte;
    at_ = 0;
    end_ = 0;
    acc_ = 0;
    count_ = 0;
    padBits_ = 0;
    stopped_ = false;
    fill();
    count_ -= checkpoint.usedBits;
}

bool JpegEntropyReader::restart(int number) {
    if (count_ - padBits_ >= 8) {
        return false; // data left over before the marker: damaged
    }
    // The reader stopped at the marker, or has not read up to it yet: either way it is next.
    for (;;) {
        if (end_ - at_ < 2 && !refill()) {
            return false;
        }
        if (buffer_[at_] != 0xFF) {
            return false;
        }
        if (buffer_[at_ + 1] == 0xFF) {
            ++at_; // fill bytes before a marker
            continue;
        }
        if (buffer_[at_ + 1] != 0xD0 + (number & 7)) {
            return false;
        }
        at_ += 2;
        break;
    }
    acc_ = 0;
    count_ = 0;
    padBits_ = 0;
    stopped_ = false;
    return true;
}

} // namespace lumeno::imaging
