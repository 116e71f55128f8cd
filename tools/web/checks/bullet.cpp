// Bullet: a ball dropped on the ground comes to rest on it.
#include <btBulletDynamicsCommon.h>
#include <cstdio>

int main() {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // The world keeps pointers to the four objects above, so it is declared after them and
    // destroyed first.
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity(btVector3(0, -9.81f, 0));

    btStaticPlaneShape groundShape(btVector3(0, 1, 0), 0);
    // A mass of 0 makes the body static.
    btRigidBody ground(0, nullptr, &groundShape);
    world.addRigidBody(&ground);

    btSphereShape ballShape(0.12f);
    btVector3 inertia;
    ballShape.calculateLocalInertia(0.6f, inertia);
    btDefaultMotionState motion(btTransform(btQuaternion::getIdentity(), btVector3(0, 2, 0)));
    btRigidBody ball(btRigidBody::btRigidBodyConstructionInfo(0.6f, &motion, &ballShape, inertia));
    world.addRigidBody(&ball);

    // Each call advances exactly one step of 1/60 s, so 240 calls make 4 s.
    for (int frame = 0; frame < 240; ++frame) world.stepSimulation(1.0f / 60, 1, 1.0f / 60);
    const float height = ball.getCenterOfMassPosition().y();
    std::printf("bullet: ball at %.3f m after 4 s (float %d)\n", height, static_cast<int>(sizeof(btScalar)));
    // The bodies are destroyed before the world, so they must leave it first.
    world.removeRigidBody(&ball);
    world.removeRigidBody(&ground);
    // At rest the centre lies one radius, 0.12, above the plane. The size test demands a
    // single-precision build.
    return height > 0.1f && height < 0.14f && sizeof(btScalar) == 4 ? 0 : 1;
}
