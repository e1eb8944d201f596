#pragma once

class Transform;

// The play components of the persistent root "MainProcessor": the main camera
// "GolfMainCamera" (tagged "MainCamera", with the sky a hole hands over and a small frame-rate
// text), the target marker, the aim arrow, the tee and the club models, each drawn from the
// primitive meshes, and the green's props (see GreenProps). The first scene's builder calls it;
// tests call it on a root of their own.
void BuildPlayProcessors(Transform* mainProcessor);
