#pragma once
// Headless runs step virtual time far faster than a server answers. Run once a frame, this
// lets every transfer in flight end before the frame goes on (bounded by real time), so a
// scenario sees each reply within the frame after its request, on every run alike.
//
//   application.addFrameService([](float) { demohost::NetworkSettle::settle(); });
namespace demohost {

class NetworkSettle {
public:
    static constexpr double kMaxSeconds = 3;

    // Polls the HTTP client until nothing is in flight (replies delivered, and any request they
    // start ended too) or kMaxSeconds pass. False when something was still in flight.
    static bool settle(double maxSeconds = kMaxSeconds);
};

}  // namespace demohost
