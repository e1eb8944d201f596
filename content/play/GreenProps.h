#pragma once

#include <memory>

class Camera;
class Mesh;
class Texture2D;
class Transform;

// The green's props on the persistent root: the green-reading grid "GolfGrid" (its line and
// marker parents and its line texture), the flag stick "GolfFlagStick" (stick, cloth and the
// putt-chance marker in three kinds) and the concede ring "GolfConcede"; and the grid's marker
// templates "Grid/WaveSide1" and "Grid/WaveSide2".
namespace GreenProps {

// A soft white strip: opaque along its middle, fading to clear at both long edges.
std::shared_ptr<Texture2D> LineTexture();
// The concede ring's look: a white rim on the circle inscribed in the texture over a faint
// disc, clear outside it.
std::shared_ptr<Texture2D> RingTexture();
// The ring's mesh: 11 x 11 vertices numbered i * 11 + j (i along x, j along z) on a 2 m
// square, its triangles facing up and texture coordinates over the square.
std::shared_ptr<Mesh> RingMesh();

void Build(Transform* mainProcessor, Camera* camera);
void RegisterTemplates();

}  // namespace GreenProps
