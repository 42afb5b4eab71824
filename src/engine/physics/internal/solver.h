#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace engine::physics {

/// Bullet lifts a body out of a deep overlap without giving it speed, in a pass that knows nothing of joints, so a
/// walker would shove a door off its hinges. This solver pushes jointed bodies out by speed instead.
class Solver : public btSequentialImpulseConstraintSolver {
public:
    static void SetJointed(btCollisionObject& body, bool isJointed);

private:
    btScalar solveGroupCacheFriendlySetup(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds,
                                          int manifoldCount, btTypedConstraint** constraints, int constraintCount,
                                          const btContactSolverInfo& info, btIDebugDraw* drawer) override;
};

}  // namespace engine::physics
