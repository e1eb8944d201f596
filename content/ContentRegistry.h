#pragma once

// Registers every scene builder and object template the game has, by name. Called once by
// the app before the first scene loads, and by tests that build game scenes. The fixture
// scenes are apart (fixtures/FixtureScenes.h).
void RegisterAllContent();

// The scene the app starts in.
inline constexpr const char* kFirstSceneName = "SceneFirst";
