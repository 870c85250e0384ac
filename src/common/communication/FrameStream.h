#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrova {

/// Cuts a byte stream into frames, each a 16-bit big-endian length and that many bytes of body.
class FrameStream {
public:
    static constexpr std::size_t MAX_BODY_SIZE = 65535;

    /// The frame of a body; none when the body is too long.
    static std::optional<std::string> frame(std::string_view body);

    void append(std::string_view bytes);
    /// Takes the body of the next frame, once all of it has arrived.
    std::optional<std::string> next();
    void clear();

private:
    std::string _bytes;
    std::size_t _taken = 0;
};

} // namespace kestrova
