#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace kestrova {

/// One way into the client for outside data. Its examples are in corpus/NAME and its words in dictionaries/NAME.dict.
class FuzzTarget {
public:
    struct Kind {
        const char* name;
        std::unique_ptr<FuzzTarget> (*make)();
    };

    static const std::vector<Kind>& kinds();

    virtual ~FuzzTarget() = default;

    /// Whatever it throws is a finding. One target takes many inputs, since a client takes long to start.
    virtual void run(std::string_view input) = 0;
};

std::unique_ptr<FuzzTarget> makeFramesTarget();
std::unique_ptr<FuzzTarget> makeRoomsTarget();
std::unique_ptr<FuzzTarget> makeStartupTarget();
std::unique_ptr<FuzzTarget> makeRepliesTarget();
std::unique_ptr<FuzzTarget> makeClipsTarget();
std::unique_ptr<FuzzTarget> makeMessagesTarget();

inline const std::vector<FuzzTarget::Kind>& FuzzTarget::kinds() {
    static const std::vector<Kind> all{{"frames", makeFramesTarget},   {"rooms", makeRoomsTarget},
                                       {"startup", makeStartupTarget}, {"replies", makeRepliesTarget},
                                       {"clips", makeClipsTarget},     {"messages", makeMessagesTarget}};
    return all;
}

} // namespace kestrova
