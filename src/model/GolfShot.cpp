/*
 * Plain setters that write a shot's speeds, angles and spins and leave m_Event alone, so producers
 * can call them inside Publish's fill.
 */
#include "model/GolfShot.h"

namespace _GolfLib {

void GolfShot::SetSpeed(float angle, float shaft, float club, float ball) {
    m_Speed_Angle = angle;
    m_Speed_Shaft = shaft;
    m_Speed_Club = club;
    m_Speed_Ball = ball;
}

void GolfShot::SetAngle(float front, float side) {
    m_Angle_Front = front;
    m_Angle_Side = side;
}

void GolfShot::SetSpin(float back, float side) {
    m_Spin_Back = back;
    m_Spin_Side = side;
}

}  // namespace _GolfLib
