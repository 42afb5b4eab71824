/*
 * Lets Bullet set up its contacts, then alters those that involve a jointed body, so that the
 * solver corrects their penetration through velocity. SetJointed() keeps the mark in the body's
 * user index, which the override looks up for both bodies of each contact.
 */
#include "engine/physics/internal/solver.h"

namespace engine::physics {
namespace {

constexpr int kJointed = 1;
/// At Bullet's own rate a walker would be through a door before it had swung.
constexpr btScalar kPushRate = 2.5;

bool IsJointed(const btSolverBody& body) {
    // The solver body that Bullet uses for fixed objects has no original body.
    return body.m_originalBody && body.m_originalBody->getUserIndex() == kJointed;
}

}  // namespace

void Solver::SetJointed(btCollisionObject& body, bool isJointed) { body.setUserIndex(isJointed ? kJointed : 0); }

btScalar Solver::solveGroupCacheFriendlySetup(btCollisionObject** bodies, int bodyCount,
                                              btPersistentManifold** manifolds, int manifoldCount,
                                              btTypedConstraint** constraints, int constraintCount,
                                              const btContactSolverInfo& info, btIDebugDraw* drawer) {
    const btScalar result = btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(
        bodies, bodyCount, manifolds, manifoldCount, constraints, constraintCount, info, drawer);

    for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
        btSolverConstraint& contact = m_tmpSolverContactConstraintPool[i];
        if (IsJointed(m_tmpSolverBodyPool[contact.m_solverBodyIdA]) ||
            IsJointed(m_tmpSolverBodyPool[contact.m_solverBodyIdB])) {
            // The pool is filled by the base call above. The penetration term is moved rather than
            // copied, or it would be corrected twice.
            contact.m_rhs += contact.m_rhsPenetration * kPushRate;
            contact.m_rhsPenetration = 0;
        }
    }
    return result;
}

}  // namespace engine::physics
