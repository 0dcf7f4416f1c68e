#pragma once

namespace content::menu {

// The backdrop of the loading screen (the menu's scenery with its showroom; no words, as the
// player's language is not applied yet), on a canvas of its own in the scene that is active when
// it is built. The game builds it before it loads its first scene, so the very first frame shows
// the backdrop instead of an empty black screen; the first scene replaces it at the end of that
// frame.
void BuildStartupBackdrop();

}  // namespace content::menu
