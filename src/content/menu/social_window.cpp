// The social rewards pop-up: the studio's Facebook page, Instagram account, YouTube channel and
// the store's rating page, each paying a reward once; the ticks are the social reward
// component's.

#include <array>

#include "content/menu/menu_parts.h"
#include "content/theme/icons.h"
#include "content/theme/theme_sprites.h"
#include "content/ui_kit/buttons.h"
#include "content/ui_kit/panels.h"
#include "engine/core/game_object.h"
#include "engine/platform/number_format.h"
#include "game/menu/gift.h"
#include "game/menu/menu.h"
#include "game/menu/ui_manager.h"

namespace content::menu {

using namespace ui_kit;

namespace {

constexpr Vector2 kWindowSize{1180, 860};
constexpr float kRowWidth = 1060;
constexpr float kRowHeight = 116;

struct Channel {
  const char* name;
  Color color;
  char32_t icon;
  const char* key;
  void (game::Gift::*visit)();
};

void ChannelRow(MenuParts& parts, RectTransform* window, const Channel& channel, int slot, float y) {
  ButtonParts row = FaceButton(channel.name, window, ThemeSprite::Card, palette::kCard);
  Place(row.rect, anchor::kCenter, {0, y}, {kRowWidth, kRowHeight});
  OnClick(row.button, parts.gift, channel.visit);

  RectTransform* badge = Place(Element("Badge", row.rect), anchor::kLeft, {22, 0}, {80, 80});
  AddBadge(badge, channel.color, channel.icon, 44);
  RectTransform* caption = Place(Element("Caption", row.rect), anchor::kLeft, {124, 0}, {520, 64});
  AddLabel(caption, channel.key, Aligned(Regular(typography::kBodySize + 4), TextAnchor::MiddleLeft))->wrap = false;

  RectTransform* reward = Place(Element("Reward", row.rect), anchor::kRight, {-130, 0}, {250, 64});
  AddText(Place(Element("Value", reward), anchor::kLeft, {0, 0}, {190, 64}),
          engine::Format("+{0:n0}", game::Gift::kReward),
          Aligned(Bold(typography::kBodySize + 4, palette::kMoney), TextAnchor::MiddleRight));
  RectTransform* coin = Place(Element("Coin", reward), anchor::kRight, {0, 0}, {50, 50});
  AddCoin(coin, 24);

  parts.gift->ticks[static_cast<std::size_t>(slot)] =
      AddTickBox(Place(Element("Check", row.rect), anchor::kRight, {-24, 0}, {76, 76}), false);
}

}  // namespace

void BuildSocialPanel(MenuParts& parts) {
  WindowParts window = Window("GooglePlay", parts.canvas, kWindowSize, icons::kGift, "social_title", 720);
  parts.ui->googlePlay = window.root;

  RectTransform* hint = Place(Element("Hint", window.root), anchor::kCenter, {0, 286}, {kRowWidth, 60});
  AddLabel(hint, "social_hint", Regular(typography::kBodySize, palette::kTextMuted), IconPrefix(icons::kStar));

  const std::array<Channel, 4> channels{{
      {"Facebook", palette::kFacebook, icons::kFacebook, "social_facebook", &game::Gift::Facebook},
      {"Instagram", palette::kInstagram, icons::kInstagram, "social_instagram", &game::Gift::Instagram},
      {"Youtube", palette::kYoutube, icons::kYoutubePlay, "social_youtube", &game::Gift::Youtube},
      {"Rate", palette::kConfirm, icons::kStar, "social_rate", &game::Gift::Rate},
  }};
  for (std::size_t k = 0; k < channels.size(); ++k) {
    ChannelRow(parts, window.root, channels[k], static_cast<int>(k), 176 - static_cast<float>(k) * (kRowHeight + 22));
  }

  FinishPopUp(parts, window.root, &game::Menu::BackGoogle);
}

}  // namespace content::menu
