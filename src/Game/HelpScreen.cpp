/*
 * Fills a tall card with illustrated topics, followed by a table that pairs feelings with
 * seasonings. A running `top` goes down the card: AddTopic returns its lower edge, which is where
 * the next topic starts, and AddFeelings begins where the last one ends.
 */
#include "Game/HelpScreen.h"

#include <fmt/core.h>

#include "Game/Furniture.h"
#include "Runtime/Flow/OrderFlowController.h"
#include "Runtime/Generation/BubbleWording.h"

namespace Zarnel2::Game {
namespace {

using Runtime::BubbleWording;

constexpr Vec2 HelpSize{1020, 1780};
constexpr float ColumnWidth = 900;
constexpr float TextIndent = 110;
// The column runs from -450 to 450. Text starts 110 in, to leave room for the picture, so its
// centre is at 55, half the indent.
constexpr float TextWidth = ColumnWidth - TextIndent;
constexpr float HeadingHeight = 54;
constexpr float PairHeight = 76;
constexpr Color HeadingColor = Color::Rgb(0xB23F2E);

struct Topic {
    std::string_view name;
    std::string_view picture;
    // Also decides where the next topic starts, so a larger value pushes down everything after it.
    float textHeight;  // enough for the longest translation
};

// With their headings these take 1147 of height, so the feelings start at 805 - 1147 = -342. The
// back button's upper edge is at -700, which leaves room for four rows, or eight seasonings.
constexpr Topic Topics[] = {
    {"order", "ingredients/noodle_ramen_icon", 215},
    {"patience", "customers/cat_receipt_sad", 142},
    {"hearts", "ui/heart", 142},
    {"candy", "counter/candy", 110},
    {"bench", "shop/vending_machine", 142},
    {"emotions", "customers/rabbit_idle_happy", 72},
};

/// Returns the y of its lower edge.
float AddTopic(Node& panel, const Topic& topic, float top) {
    AddFittedImage(panel, "Picture", topic.picture, Offset(45 - ColumnWidth / 2, top - 56).Sized(96, 104));

    Label& heading = AddText(panel, "Heading", fmt::format("help_{}_title", topic.name), OneLine(36),
                             Offset(TextIndent / 2, top - HeadingHeight / 2).Sized(TextWidth, HeadingHeight));
    heading.style.align = TextAlign::Left;
    heading.color = HeadingColor;

    Label& text =
        AddText(panel, "Text", fmt::format("help_{}_text", topic.name), Paragraph(32, TextAlign::Left),
                Offset(TextIndent / 2, top - HeadingHeight - topic.textHeight / 2).Sized(TextWidth, topic.textHeight));
    text.style.verticalAlign = VerticalAlign::Top;
    return top - HeadingHeight - topic.textHeight;
}

// One pair reads as word, equals sign, packet, flavour. The word is aligned right and the flavour
// left, so both stay close to the middle however long they are. The two names are used as text
// keys and picked once, when the screen is built.
void AddFeeling(Node& panel, std::string_view seasoning, const Placement& placement) {
    Node& pair = AddNode(panel, "Feeling", placement);
    AddText(pair, "Word", BubbleWording::RollEmotionKeyword(seasoning), OneLine(32),
            Offset(-140, 0).Sized(170, PairHeight))
        .style.align = TextAlign::Right;
    AddText(pair, "Equals", "", OneLine(32), Offset(-33, 0).Sized(30, PairHeight)).SetText("=");
    AddImage(pair, "Packet", fmt::format("ingredients/{}_icon", seasoning), Offset(18, 0).Sized(64, 64));
    AddText(pair, "Seasoning", BubbleWording::RollFlavorName(seasoning), Paragraph(32, TextAlign::Left),
            Offset(142, 0).Sized(165, PairHeight));
}

/// Two to a row.
void AddFeelings(Node& panel, const std::vector<std::string>& seasonings, float top) {
    for (std::size_t i = 0; i < seasonings.size(); ++i) {
        const std::size_t row = i / 2;
        const float x = i % 2 == 0 ? -ColumnWidth / 4 : ColumnWidth / 4;
        // The half puts the centre of row 0 half a row below `top`. Index 3 is in row 1 on the
        // right, at x = 225 and y = top - 114. With an odd count, the last pair stands alone on
        // the left.
        AddFeeling(panel, seasonings[i], Offset(x, top - PairHeight * (static_cast<float>(row) + 0.5f)));
    }
}

}  // namespace

UI::HelpScreenController& BuildHelpScreen(Node& parent, const Shell& shell) {
    const Card card = AddCard(parent, "HelpScreen", "help_title", HelpSize);
    // Hidden until something activates the screen node.
    card.screen.SetActive(false);

    float top = HelpSize.y / 2 - 85;
    for (const Topic& topic : Topics) top = AddTopic(card.panel, topic, top);
    // Reads the seasonings from the flow's config, which must be set before this is called.
    AddFeelings(card.panel, shell.flow.config->seasonings, top);

    auto& help = AddClicking<UI::HelpScreenController>(card.screen, shell);
    help.backButton = AddBackButton(card);
    return help;
}

}  // namespace Zarnel2::Game
