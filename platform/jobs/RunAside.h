#pragma once
#include <future>
#include <type_traits>
#include <utility>

#include "platform/jobs/JobThreads.h"

namespace Platform {

// Runs `work` beside the main thread where there are threads for it, else at
// once on the caller's; the future is ready when the work is done.
template <class Work>
std::future<std::invoke_result_t<Work>> RunAside(Work&& work) {
    if (JobThreads() > 1) return std::async(std::launch::async, std::forward<Work>(work));
    std::promise<std::invoke_result_t<Work>> done;
    if constexpr (std::is_void_v<std::invoke_result_t<Work>>) {
        work();
        done.set_value();
    } else {
        done.set_value(work());
    }
    return done.get_future();
}

}  // namespace Platform
