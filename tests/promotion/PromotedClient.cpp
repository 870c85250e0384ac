/*
 * Sets up a logged-in client with a small stock of pictures and clips, and builds the clips,
 * materials and purchases that popup tests need. The constructor serves the files before any
 * login, so rules that name them find them at once. Rules then enter through the lobby message
 * that makes the client ask for them, and purchases leave through the ledger and the deposit
 * request.
 */
#include "promotion/PromotedClient.h"

#include "support/PictureFile.h"

namespace kestrova {
namespace {

json group(const std::string& name, const std::vector<json>& children) {
    return {{"name", name}, {"children", children}};
}

} // namespace

PromotedClient::PromotedClient() {
    settings.manufacturer = "Android";
    network.serve("/picture", pngFile(600, 400));

    const json label{{"type", "text"}, {"name", "timer_lbl"}, {"text", "soon"}, {"y", 100}, {"w", 200}, {"h", 50}};
    serveClip("/clip", {part("action_mc", 0), part("close_mc", 100), group("timer_mc", {label})});

    json secondFrame = offerGroup(2);
    secondFrame["show"] = {2, 2};
    secondFrame["children"].push_back(group("timer_mc", {label}));
    // The first frame has only this button, placed where the second frame has `offer_close_mc`.
    json firstFrame = part("action_mc", 400);
    firstFrame["show"] = {1, 1};
    serveClip("/offer", {firstFrame, secondFrame}, 2);
    serveClip("/flatOffer", {offerGroup(2)});
}

void PromotedClient::promote(const std::vector<json>& decisions, const TestAccount& account) {
    logIn(account);
    receiveRules(rules(decisions));
}

void PromotedClient::receiveRules(const std::string& reply) {
    // The message makes the client request its rules, so it must come before pending() looks for
    // that request.
    lobby.send("AI]]0");
    network.pending(Consts::CONDITION_URL).respond(reply);
    advance(10ms);
}

json PromotedClient::part(const std::string& name, int x) {
    return group(name, {{{"type", "area"}, {"x", x}, {"w", 100}, {"h", 100}}});
}

json PromotedClient::offerGroup(int chosen) {
    std::vector<json> parts{part("offer_action_mc", 300), part("offer_close_mc", 400)};
    for (int choice = 1; choice <= 3; ++choice) {
        // The choices lie at 0, 100 and 200, next to the buttons at 300 and 400, so no part covers
        // another.
        parts.push_back(part("radio" + std::to_string(choice), 100 * (choice - 1)));
        parts.back()["children"].push_back({{"name", "chosen_mc"}, {"visible", choice == chosen}});
    }
    return group("threeOffer", parts);
}

void PromotedClient::serveClip(const std::string& path, const std::vector<json>& children, int frames) {
    const json root{{"frames", frames}, {"children", children}};
    network.serve(path, json{{"format", "kestrova-clips/1"}, {"root", "Root"}, {"templates", {{"Root", root}}}}.dump());
}

json PromotedClient::material(const std::string& path, int action, const json& more) {
    json record{
        {"src", path}, {"action_id", action}, {"mime_type", path == "/picture" ? "image/png" : "application/json"}};
    // Fields in `more` replace the defaults, which lets a test declare another type than the path
    // suggests.
    record.update(more);
    return record;
}

json PromotedClient::threeOffer(const std::string& path) {
    // The two lists run in parallel: the third choice is package 3 of product "c".
    return material(path, PromotionsConsts::ACTION_OPEN_CASHIER_OFFER,
                    {{"action_param", "1,2,3"}, {"external_param", "a,b,c"}});
}

std::vector<std::string> PromotedClient::bought() {
    std::vector<std::string> offers;
    for (const Purchase& purchase : StandIns::ledger().unsettled())
        offers.push_back(purchase.productId + ',' + purchase.developerPayload);
    return offers;
}

void PromotedClient::credit() {
    // The purchase has to reach the deposit request before that can be answered.
    advance();
    network.pending("deposit.php").respond(R"({"result": "OK"})");
    tap("btn_mc");
}

} // namespace kestrova
