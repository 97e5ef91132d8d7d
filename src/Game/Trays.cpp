/*
 * Lays the ingredients out in four trays and makes each item draggable. A plan describes a tray,
 * and the builder turns it into a picture, an availability component and a centred row of items.
 * The ids come from the flow's configuration, the sprites from the catalogue, and all items share
 * one drag layer.
 */
#include "Game/Trays.h"

#include "Engine/Canvas/Build.h"
#include "Game/Style.h"
#include "UI/Counter/TrayAvailability.h"

namespace Zarnel2::Game {
namespace {

using Kind = UI::UIDragIngredient::IngredientKind;

constexpr float TrayHeight = 130;

// The cell width is both the distance between items and the width of an item's touch area, so
// neighbouring areas meet without overlapping.
struct TrayPlan {
    std::string name;
    std::string_view sprite;
    Placement placement;
    Kind kind;
    float cellWidth;
    Vec2 itemSize;
};

// The items hold this function as their template, so no ghost exists until it is called with a
// layer.
Image& AddGhost(Node& dragLayer) {
    Image& ghost = AddImage(dragLayer, "DragGhost", "");
    ghost.GetNode().scale = 1.4f;  // so that it shows around the finger
    return ghost;
}

struct TrayBuilder {
    Node& counter;
    Node& dragLayer;
    Runtime::OrderFlowController& flow;
    const Runtime::IngredientVisualCatalogSO& visuals;

    template <class Availability>
    Node& AddTray(const TrayPlan& plan, const std::vector<std::string>& ids) const {
        Node& tray = AddImage(counter, plan.name, plan.sprite, plan.placement).GetNode();
        tray.Add<Availability>().flow = flow;
        // The centre of the first cell. Five items in cells of 128 stand at -256, -128, 0, 128 and
        // 256.
        float x = -plan.cellWidth * static_cast<float>(std::ssize(ids) - 1) / 2;
        for (const std::string& id : ids) AddItem(tray, plan, id, std::exchange(x, x + plan.cellWidth));
        return tray;
    }

    void AddItem(Node& tray, const TrayPlan& plan, const std::string& id, float x) const {
        Image& image = AddImage(tray, id, "", Offset(x, 0).Sized(plan.itemSize.x, plan.itemSize.y));
        // Noodles have a separate picture for the tray; the other kinds use their general one.
        image.sprite = plan.kind == Kind::Noodle ? visuals.GetNoodleTray(id) : visuals.Get(id);
        AddHitArea(image.GetNode(), "Cell", Centred().Sized(plan.cellWidth, TrayHeight));

        auto& drag = image.GetNode().Add<UI::UIDragIngredient>();
        drag.ingredientId = id;
        drag.kind = plan.kind;
        drag.rootCanvas = counter;
        drag.dragLayer = dragLayer;
        drag.dragGhostTemplate = AddGhost;
    }
};

}  // namespace

Trays BuildTrays(Node& counter, Runtime::OrderFlowController& flow, const Runtime::IngredientVisualCatalogSO& visuals) {
    const TrayPlan noodles{"NoodleTray", "counter/tray_noodles", At(272, 1573), Kind::Noodle, 128, {124, 124}};
    const TrayPlan toppings{"ToppingTray", "counter/tray_toppings", At(808, 1573), Kind::Topping, 128, {110, 110}};
    const TrayPlan seasonings{"SeasoningTray", "counter/tray_seasonings", At(540, 1708), Kind::Seasoning, 131,
                              {110, 110}};
    const TrayPlan wrappers{"WrapperTray", "counter/tray_wrappers", At(406, 1843), Kind::Wrapper, 130, {112, 52}};

    const TrayBuilder builder{counter, AddNode(counter, "DragLayer"), flow, visuals};
    // The layer is added before the trays, so its sorting order must lift it over them. It also
    // lies over the tutorial, which keeps a dragged item in sight during a lesson.
    builder.dragLayer.sortingOrder = Layer::Drag;
    // Keep the order of the fields in Trays: they are all plain nodes, so a swap would still
    // compile.
    return {builder.AddTray<UI::NoodleTrayAvailabilityUI>(noodles, flow.config->noodles),
            builder.AddTray<UI::ToppingTrayAvailabilityUI>(toppings, flow.config->toppings),
            builder.AddTray<UI::SeasoningTrayAvailabilityUI>(seasonings, flow.config->seasonings),
            builder.AddTray<UI::WrapperTrayAvailabilityUI>(wrappers, flow.config->wrappers)};
}

}  // namespace Zarnel2::Game
