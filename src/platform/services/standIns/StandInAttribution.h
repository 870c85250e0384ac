#pragma once

#include "platform/services/Attribution.h"

#include <utility>
#include <vector>

namespace kestrova {

/// Remembers what the attribution service would have been told.
class StandInAttribution final : public Attribution {
public:
    void start(const std::string& key, const std::string& id) override {
        developerKey = key;
        appId = id;
    }
    void reportLaunch() override { ++launches; }
    void setUserId(const std::string& id) override { userId = id; }
    void reportEvent(const std::string& name, const std::string& value) override { events.emplace_back(name, value); }

    std::string developerKey;
    std::string appId;
    int launches = 0;
    std::string userId;
    /// Names and values, oldest first.
    std::vector<std::pair<std::string, std::string>> events;
};

} // namespace kestrova
