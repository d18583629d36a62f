#pragma once
// The desktop form of the AR session: the simulated room of an ArWorld.
#include "platform/services/ArSession.h"

namespace services {

class ArWorld;

// The desktop form: the room of an ArWorld, seen from the device pose the world gives for each
// moment. The status is whatever was set (tracking by default); only a tracking session detects.
// Planes and feature points are detected after the delays the world gives them.
class SimulatedArSession : public ArSession {
public:
    explicit SimulatedArSession(std::shared_ptr<const ArWorld> world = nullptr);

    int Status() const override { return _status; }
    void SetStatus(int status) { _status = status; }

    void Resume(double time) override;
    void Update(double time) override;
    void Pause() override { _running = false; }
    bool Running() const { return _running; }

    Pose CameraPose() const override;
    float DisplayFieldOfView(float aspect) const override;
    bool Raycast(float x, float y, int filter, TrackableHit& hit) override;

    std::vector<std::shared_ptr<DetectedPlane>> Planes() const override;
    std::vector<std::shared_ptr<FeaturePoint>> PointCloud() const override;
    double DetectedAt(const FeaturePoint& point) const override;
    double TrackingTime() const override { return _trackingTime; }

    const ArWorld& World() const { return *_world; }
    // Raycasts a world-space ray (used by Raycast once the screen point is a ray).
    bool RaycastRay(const engine::Vector3& origin, const engine::Vector3& direction, int filter,
                    TrackableHit& hit) const;

private:
    void Detect();

    std::shared_ptr<const ArWorld> _world;
    int _status = SessionStatus::Tracking;
    bool _running = false;
    double _lastTime = 0;
    double _now = 0;
    double _trackingTime = 0;
    // Detected trackables; an entry per world plane / point, empty until detected.
    std::vector<std::shared_ptr<DetectedPlane>> _planes;
    std::vector<std::shared_ptr<FeaturePoint>> _points;
    std::vector<double> _pointDetectedAt;
    std::vector<int> _planeOrder;
    std::vector<int> _pointOrder;
};

} // namespace services
