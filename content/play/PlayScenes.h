#pragma once

// The scenes that enter play: "PopLoading", which hands over to the loader at once, and the
// loader scene "GamePlay_Base" with its loading screen (a full-screen backdrop, a horizontal
// gauge with a marker riding its fill edge) and its hidden message box with an OK button; also
// the green-reading grid's marker templates.
void RegisterPlayScenes();
