// One queue customer from the shipped template, alone on the stage.
#pragma once

#include "Game/CustomerTemplates.h"
#include "Support/TouchDriver.h"

namespace Zarnel2::Testing {

// Starting the App first gives the template a scene root to be instantiated under; each Show then
// puts an order and a token on that same view.
class CustomerStage : public TouchDriver {
public:
    CustomerStage() {
        Start();
        templates = Game::LoadCustomerTemplates();
        view = Scene::Root().Instantiate(templates.queue);
    }

    void Show(const Domain::OrderBubbleData& order = {}, Domain::TokenState token = Domain::TokenState::Receipt) {
        view->Show(token, &Art::Get("customers/cat_receipt_happy"), nullptr, order, {0, 236}, 0, true);
        // Runs one frame, so the change has been drawn on return.
        Step();
    }

    Game::CustomerTemplates templates;
    Ref<UI::QueueCustomerView> view;
};

}  // namespace Zarnel2::Testing
