#pragma once

#include "runtime/Runtime.hpp"
#include "runtime/headless/HeadlessBackend.hpp"

namespace tessera::testing {

// A headless runtime for tests: a quiet log and frames on demand.
struct TestRuntime {
    explicit TestRuntime(SystemInfo system = SystemInfo{})
        : backend(system.display), rt(backend, system) {
        rt.log().setQuiet(true);
        backend.setLog(&rt.log());
    }

    // Runs n frames with the same input.
    void frames(int n, const FrameInput& in = FrameInput{}) {
        for (int i = 0; i < n; ++i) {
            rt.runFrame(in);
            backend.present(rt);
        }
    }

    static FrameInput pointer(double x, double y, bool down) {
        FrameInput in;
        in.pointerX = x;
        in.pointerY = y;
        in.pointerDown = down;
        return in;
    }

    HeadlessBackend backend;
    Runtime rt;
};

}  // namespace tessera::testing
