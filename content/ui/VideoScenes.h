#pragma once

// The swing replay popup "PopVideo1", and the fixture scene that opens it on the camera.
void RegisterVideoScenes();
