#pragma once
// The owner of one global service in the context. Its deleter is fixed where the service is
// made, so the context can hold services whose classes it only forward-declares.
//
//   Service<QYHttp> https = noService<QYHttp>();
//   https = makeService<QYHttp>();            // or makeService<QYHttp, FakeHttp>() in a test
#include <memory>
#include <utility>

namespace core {

template <class T>
using Service = std::unique_ptr<T, void (*)(T*)>;

template <class T>
[[nodiscard]] Service<T> noService() {
    return Service<T>(nullptr, [](T*) {});
}

template <class T, class Made = T, class... Args>
[[nodiscard]] Service<T> makeService(Args&&... args) {
    return Service<T>(new Made(std::forward<Args>(args)...), [](T* p) { delete static_cast<Made*>(p); });
}

}  // namespace core
