#pragma once

#include <string>
#include "model/GameRetNum.h"
#include "model/GameRetPos.h"
#include "model/GameRetPos2.h"
#include "model/GolfClub.h"

#include "platform/core/Color.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace _GolfLib {

// Golf score names by strokes over par; NO where no name applies.
enum class _GOLF_SCORE : int {
    HOLEINONE = 0,
    ALBATROSS = 1,
    EAGLE = 2,
    BIRDIE = 3,
    PAR = 4,
    BOGEY_1 = 5,
    BOGEY_2 = 6,
    BOGEY_3 = 7,
    BOGEY_4 = 8,
    DOUBLE_PAR = 9,
    NO = 10,
};

// Shared stateless helpers: ground-plane geometry, unit conversions, area tests, line, circle
// and surface geometry, easing, score names and nominal carries.
//
// Positions are metres in the world frame with y up (the ground is the XZ plane); angles are
// degrees; a 2D point is (x, y). Queries that can fail answer a GameRet record whose m_Ret is
// true only on success, every value 0 otherwise. Unit vectors divide by the length when it is
// above 0.00001 and are zero otherwise; points are equal when their distance is exactly 0.
//
// The class grows by topic: the sensor-angle helpers and the club model tables are further
// static members declared here and defined in their own GolfUtil_<topic>.cpp files.
class GolfUtil {
  public:
    GolfUtil() = delete;

    // b - a per axis of two angle triples, each difference wrapped once into [-180, 180]
    // (one wrap only: 0 to 540 gives 180).
    static Vector3 Angle_AxisMove(const Vector3& a, const Vector3& b);

    static float Distance2D(const Vector2& p, const Vector2& q);
    static float Distance3D(const Vector3& p, const Vector3& q);
    // Distances over two axes only; XZ is the ground distance.
    static float Distance3D_XZ(const Vector3& p, const Vector3& q);
    static float Distance3D_YZ(const Vector3& p, const Vector3& q);
    static float Distance3D_XY(const Vector3& p, const Vector3& q);

    // t - s; the _XY, _XZ and _YZ forms set the third axis to 0.
    static Vector2 Direction2D(const Vector2& s, const Vector2& t);
    static Vector3 Direction3D(const Vector3& s, const Vector3& t);
    static Vector3 Direction3D_XY(const Vector3& s, const Vector3& t);
    static Vector3 Direction3D_XZ(const Vector3& s, const Vector3& t);
    static Vector3 Direction3D_YZ(const Vector3& s, const Vector3& t);
    // Unit ground direction from s to t (y 0); zero when the ground distance is 0.00001 or less.
    static Vector3 Direction3D_XZN(const Vector3& s, const Vector3& t);

    // Display units, applied only where a value is shown or spoken.
    static float MeterToMile(float meter);
    static float MeterToYard(float meter);
    static float MeterToFeet(float meter);
    static float MeterToInch(float meter);
    // A distance in the option's distance unit: 1 yards, 2 feet, any other metres.
    static float MeterToDistUnit(float meter, int unit);
    static float MetersPerSecond_KilometresPerHour(float mps);
    static float MetersPerSecond_MilesPerHour(float mps);
    static float MetersPerSecond_FootPerSecond(float mps);
    // A speed in speed unit code `unit` as the shot results show it: 0 km/h, 1 mph, 3 ft/s,
    // any other code m/s.
    static float MetersPerSecond_SpeedUnit(float mps, int unit);

    // n - k, not below min; n + k, not above max.
    static int AddMin(int n, int k, int min);
    static float AddMin(float n, float k, float min);
    static int AddMax(int n, int k, int max);
    static float AddMax(float n, float k, float max);

    static bool PointCheck1(float a, float b);
    static bool PointCheck2(const Vector2& p, const Vector2& q);
    static bool PointCheck3(const Vector3& p, const Vector3& q);

    // x lies between a and b, ends included, in either order.
    static bool CheckArea_Line(int a, int b, int x);
    static bool CheckArea_Line(float a, float b, float x);
    // p lies in the axis-aligned box spanned by two corners given in any order, faces included.
    static bool CheckArea_Box(const Vector2& c1, const Vector2& c2, const Vector2& p);
    static bool CheckArea_Box(const Vector3& c1, const Vector3& c2, const Vector3& p);
    // Screen rectangle (x minimum, y minimum, width, height) in pixels: its edges are truncated
    // to whole numbers and the whole-number point must lie between them, edges included. The
    // point forms truncate the point's x and y first (z is ignored). Negative extents are
    // ordered as Rect orders them.
    static bool CheckArea_Rect(const Rect& rect, int x, int y);
    static bool CheckArea_Rect(const Rect& rect, const Vector2& point);
    static bool CheckArea_Rect(const Rect& rect, const Vector3& point);
    // The point lies within radius of the centre, the circle's edge included.
    static bool CheckArea_Circle(const Vector2& centre, float radius, const Vector2& point);
    static bool CheckArea_Circle(const Vector3& centre, float radius, const Vector3& point);

    // Foot of the perpendicular from x onto the line through p1 and p2. When x is p1 or p2 the
    // foot is x itself. Fails when p1 equals p2: a single point spans no line.
    static _GameLib::GameRetPos LineCross_VerticalPos2(const Vector2& p1, const Vector2& p2,
                                                       const Vector2& x);
    static _GameLib::GameRetPos LineCross_VerticalPos3(const Vector3& p1, const Vector3& p2,
                                                       const Vector3& x);
    // Crossing of the line p11-p12 with the line p21-p22. Fails when any two of the four points
    // are equal or the lines are parallel (no crossing); when p21 lies on the first line the
    // crossing is p21. The 3D form assumes the lines share a plane.
    static _GameLib::GameRetPos LineCross_IntersectPos2(const Vector2& p11, const Vector2& p12,
                                                        const Vector2& p21, const Vector2& p22);
    static _GameLib::GameRetPos LineCross_IntersectPos3(const Vector3& p11, const Vector3& p12,
                                                        const Vector3& p21, const Vector3& p22);
    // Distance from x to the line through p1 and p2 in m_Dist; fails as the foot does.
    static _GameLib::GameRetNum LineLength_Pos2(const Vector2& p1, const Vector2& p2,
                                                const Vector2& x);
    static _GameLib::GameRetNum LineLength_Pos3(const Vector3& p1, const Vector3& p2,
                                                const Vector3& x);
    // The two points where the line through rayPos along rayDir meets the circle or sphere: the
    // one further along rayDir first, the other second (equal for a tangent). Fails when the
    // line misses or rayDir is zero.
    static _GameLib::GameRetPos2 LineToCircle(const Vector2& centre, float radius,
                                              const Vector2& rayPos, const Vector2& rayDir);
    static _GameLib::GameRetPos2 LineToSphere(const Vector3& centre, float radius,
                                              const Vector3& rayPos, const Vector3& rayDir);

    // (d . n) n: the part of d along the unit normal n.
    static Vector2 FaceVertical2(const Vector2& d, const Vector2& n);
    static Vector3 FaceVertical3(const Vector3& d, const Vector3& n);
    // d - (d . n) n: the part of d along the surface.
    static Vector2 FaceParallel2(const Vector2& d, const Vector2& n);
    static Vector3 FaceParallel3(const Vector3& d, const Vector3& n);
    // d reflected off a surface with unit normal n; fails unless d runs into the surface.
    static _GameLib::GameRetPos FaceReflect2(const Vector2& d, const Vector2& n);
    static _GameLib::GameRetPos FaceReflect3(const Vector3& d, const Vector3& n);

    // The next position of a point easing toward a target, called once per frame: it covers the
    // fraction speed of the way left beyond minDist, and stays put once nearer than minDist.
    static Vector3 Target_Move(const Vector3& current, const Vector3& target, float speed,
                               float minDist);

    // Score type (_GOLF_SCORE) of strokes on a hole of par 3, 4 or 5; NO for any other par and
    // for strokes beyond a double par. The numbered forms take d = strokes - par directly.
    static int Score_GetType(int par, int strokes);
    static int Score_GetType3(int d);
    static int Score_GetType4(int d);
    static int Score_GetType5(int d);

    // Nominal carry of a club in metres (_GOLF_CLUB code); the putter and unknown codes give 50.
    static float Club_GetDistance(bool man, int club);
    static float Club_GetDistance(bool man, _GOLF_CLUB club) {
        return Club_GetDistance(man, static_cast<int>(club));
    }
    static float Club_GetDistance_Man(int club);
    static float Club_GetDistance_Lady(int club);

    // The second putter roll table: expected roll distance in metres for a launch speed (scene
    // units per second) on a slope, with the slope codes of GolfTableMgr. Unlike its roll table
    // every row starts above 0, and a whole speed outside 0 to 20 gives the row's cap, which is
    // above its last value: between speeds 20 and 21 the distance rises toward the cap, from 21
    // on and at -1 and below it is the cap. A non-finite speed gives 0.
    static float Predicted_PutterDistance(float speed, float slopeAngle);
    static int Predicted_PutterDistance_SpeedToDist_AngleType(float angle);
    // The table at a whole speed for a code; a code that is none of the 21 gives the level row.
    static float Predicted_PutterDistance_SpeedToDist(int speedIndex, int code);
    static float Predicted_PutterDistance_SpeedToDist_U050(int speedIndex);
    static float Predicted_PutterDistance_SpeedToDist_U045(int speedIndex);
    static float Predicted_PutterDistance_SpeedToDist_U040(int speedIndex);
    static float Predicted_PutterDistance_SpeedToDist_U035(int speedIndex);
    static float Predicted_PutterDistance_SpeedToDist_U030(int speedIndex);
    static float Predicted_PutterDistance_SpeedToDist_U025(int speedIndex);
    static float Predicted_PutterDistance_SpeedToDist_U020(int speedIndex);
    static float Predicted_PutterDistance_SpeedToDist_U015(int speedIndex);
    static float Predicted_PutterDistance_SpeedToDist_U010(int speedIndex);
    static float Predicted_PutterDistance_SpeedToDist_U005(int speedIndex);
    static float Predicted_PutterDistance_SpeedToDist_000(int speedIndex);
    static float Predicted_PutterDistance_SpeedToDist_D005(int speedIndex);
    static float Predicted_PutterDistance_SpeedToDist_D010(int speedIndex);
    static float Predicted_PutterDistance_SpeedToDist_D015(int speedIndex);
    static float Predicted_PutterDistance_SpeedToDist_D020(int speedIndex);
    static float Predicted_PutterDistance_SpeedToDist_D025(int speedIndex);
    static float Predicted_PutterDistance_SpeedToDist_D030(int speedIndex);
    static float Predicted_PutterDistance_SpeedToDist_D035(int speedIndex);
    static float Predicted_PutterDistance_SpeedToDist_D040(int speedIndex);
    static float Predicted_PutterDistance_SpeedToDist_D045(int speedIndex);
    static float Predicted_PutterDistance_SpeedToDist_D050(int speedIndex);

    // Sensor angles (GolfUtil_Sensor.cpp). Extraction is Quaternion::eulerAngles (normalised,
    // clamped, gimbal lock split into yaw); "wrapped once" is WrapAngles180Once.
    // The club's Euler angles of a sensor quaternion: the sensor's y, z and x axes are the
    // club's x, y and z axes, so the quaternion (y, z, x, w) is extracted and wrapped once.
    static Vector3 Angle_ChangeSenser(float x, float y, float z, float w);
    // The club axis direction: the back vector (0, 0, -1) turned by q.
    static Vector3 Angle_QuaternionPos(const Quaternion& q);
    // The Euler angles of q1^-1 * q2, the turn that leads from q1 to q2 in q1's frame: pitch,
    // yaw and roll in degrees as Quaternion::eulerAngles extracts them, wrapped once into
    // -180 .. 180.
    static Vector3 Angle_QuaternionMove(const Quaternion& q1, const Quaternion& q2);
    static Vector3 Angle_Abs(const Vector3& e);
    static Vector3 Angle_ChangeSign(const Vector3& e);
    // A second extraction for the developer pages: q normalised, then (asin(2(wy - zx)),
    // atan2(2(xy + wz), 1 - 2(y^2 + z^2)), atan2(2(yz + wx), 1 - 2(x^2 + y^2))) in degrees; the
    // asin argument is not clamped. A zero quaternion gives zero angles.
    static Vector3 Angle_ChangePitchYawRoll(const Quaternion& q);
    // Euler angles with each component above 180 reduced by 360 (no lower wrap).
    static Vector3 Angle_PitchYawRoll(const Quaternion& q);
    static Vector3 Angle_PitchYawRoll(const Vector3& e);
    // The back vector turned about right by the pitch, then about up by the yaw; roll ignored.
    static Vector3 Angle_PitchYawRollPos(const Vector3& e);

    // Side-angle constructions (GolfUtil_SideAngle.cpp), shared by the swing analysis and the
    // developer laboratory pages; every rotation is Quaternion::Euler's, every extraction
    // Quaternion::eulerAngles, every vector angle Vector3::Angle.
    // The rotation of one Euler angle about the fixed x, y or z axis.
    static Quaternion Angle_RotX(float degrees);
    static Quaternion Angle_RotY(float degrees);
    static Quaternion Angle_RotZ(float degrees);
    // The Euler triple of q with every angle wrapped once into -180 .. 180.
    static Vector3 Angle_EulerSigned(const Quaternion& q);
    // value when sign > 0, -value otherwise (a zero sign gives the negative).
    static float Angle_SignedBy(float value, float sign);
    // The left vector turned by roll about z, then by pitch about x: Rx(pitch) Rz(roll) left.
    static Vector3 Angle_FaceLeft(float pitch, float roll);
    // The unsigned angle between that turned left vector, its z dropped, and the left vector.
    static float Angle_FaceLeftAngle(float pitch, float roll);
    // The line angle of a step of the second club position: the angle of (dx, dy, 0) to the
    // left vector, negative when the step rises (dy > 0).
    static float Angle_LineTop(const Vector3& prevPosEx, const Vector3& nextPosEx);
    // A rotation turned about its own x axis until its wrapped pitch settles at target: first
    // by -firstTurn, then three times by the amount its pitch still exceeds target.
    static Quaternion Angle_LevelPitch(const Quaternion& q, float firstTurn, float target);

    // Club model tables (GolfUtil_Club.cpp), by _GOLF_CLUB code; a code without a row (the
    // putter included) gives the "other" row.
    static float ClubShaftSize(int club);   // mm
    static float ClubAngleFront(int club);  // degrees of nominal loft
    static float ClubRatio_AngleToBall(int club);
    static float ClubRatio_SpinBackBase(int club);
    static float ClubRatio_SpinBackRatio(int club);
    static float ClubRatio_SpinSide(int club);
    static float ClubRatio_SpinSideForce(int club);
    static float ClubSpin_SideMax(int club);
    static float ClubRatio_BallToDist(int club);
    static float ClubRatio_SmashFactor(int club);
    // 0.4 + 0.15 n for the green-speed setting n of 1 to 13, 1 otherwise.
    static float GreenSpeedFactor(int n);
    // The name colour of player slot 0 to 7, white for any other slot.
    static Color PlayerNameColor(int slot);
    // Signed club-head angles (degrees) of an Euler triple, for the developer pages.
    static float ClubHeadAngle01(float x, float y, float z);
    static float ClubHeadAngle02(float x, float y, float z);
    // The file's length in bytes: 0 when it does not exist, the int maximum from 2 GiB on.
    static int FileSize(const std::string& path);
};

}  // namespace _GolfLib
