#pragma once

#include "platform/events/Handle.h"

#include <string_view>

namespace kestrova {

class CashierWindow;
class LobbyModel;
struct CashierOffer;

/// Fetches the chip offers once per run, shows them, and hands the one that the player picks to the store.
class CashierController {
public:
    explicit CashierController(Ref<LobbyModel> model) : _model(std::move(model)) {}

    void open();

private:
    void fetchOffers();
    void readOffers(std::string_view reply);
    void show();
    static void buy(const CashierOffer& offer);

    const Ref<LobbyModel> _model;
    Handle _offersRequest;
    std::weak_ptr<CashierWindow> _cashierWindow;
};

} // namespace kestrova
