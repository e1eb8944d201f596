/*
 * Passes each new contact to the owner's BallContact and drops it without an owner.
 */
#include "golf/GolfProcessorBallContact.h"

#include "golf/GolfProcessorBall.h"

void GolfProcessorBallContact::OnCollisionEnter(const Collision& collision) {
    if (GolfProcessorBall* owner = m_Owner.get()) {
        owner->BallContact(collision);
    }
}
