#pragma once

#include "controllers/promotion/PromotionManager.h"
#include "core/ManagerController.h"
#include "promotion/Rules.h"
#include "support/StandIns.h"
#include "support/TestTable.h"

#include <gmock/gmock.h>

namespace kestrova {

/// An Android client whose materials host has these files:
/// - "/picture", 600 × 400
/// - "/clip", with `action_mc`, `close_mc` and a timer
/// - "/offer", a three-offer of two frames, and "/flatOffer" of one; in both the second choice is chosen
class PromotedClient : public testing::Test, public TestTable {
protected:
    PromotedClient();

    /// Logs in and lets the login trigger run these decisions.
    void promote(const std::vector<json>& decisions, const TestAccount& account = {});
    /// Takes in new rules, as after another login.
    void receiveRules(const std::string& reply);

    /// A part of a clip that is 100 × 100 and lies at `x`.
    static json part(const std::string& name, int x);
    /// The group "threeOffer" with that choice chosen, from 1.
    static json offerGroup(int chosen);
    void serveClip(const std::string& path, const std::vector<json>& children, int frames = 1);

    static json material(const std::string& path, int action = PromotionsConsts::ACTION_CLOSE_CONTINUE,
                         const json& more = json::object());
    /// Sells the products "a", "b" and "c" as the packages 1, 2 and 3.
    static json threeOffer(const std::string& path = "/offer");

    static PromotionManager& promotions() { return *Manager::C().promotionManager; }
    /// What has been paid for and is not settled, as offer texts.
    static std::vector<std::string> bought();
    /// Credits the oldest purchase and closes its alert.
    void credit();
};

} // namespace kestrova
