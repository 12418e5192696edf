#pragma once
// Headless runs step virtual time far faster than a server answers. Run once a frame, this
// lets every transfer that was in flight when the frame began end before the frame goes on
// (bounded by real time), so a scenario sees each reply in the frame after its request, on
// every run alike. A request that a reply starts is answered a frame later, as in a window,
// so it meets the scene that the reply's frame switched to.
//
//   application.addFrameService([](float) { demohost::NetworkSettle::settle(); });
namespace demohost {

class NetworkSettle {
public:
    static constexpr double kMaxSeconds = 3;

    // Polls the HTTP client until the transfers started before the call have ended (their
    // replies delivered) or kMaxSeconds pass. False when one of them was still in flight.
    static bool settle(double maxSeconds = kMaxSeconds);
};

}  // namespace demohost
