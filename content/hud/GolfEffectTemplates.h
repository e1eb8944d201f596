#pragma once

// The object templates of the golf effects, registered by resource path: the landing-area
// banners, the score ribbons and the mini-game digits, the putting-practice butterflies, and
// the particle bursts of shots, bounces and the holed ball.
void RegisterGolfEffectTemplates();
