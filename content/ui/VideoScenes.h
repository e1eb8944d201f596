#pragma once

// The swing replay popup "PopVideo1".
void RegisterVideoScenes();
