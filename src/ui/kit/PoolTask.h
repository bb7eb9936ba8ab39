#pragma once

#include <QThreadPool>

#include <future>
#include <memory>
#include <type_traits>

namespace deved {

// Runs `work` on Qt's global thread pool and returns the future of its result. Drawing is done
// there rather than on a thread of its own because Qt's painting splits large fills and image
// scaling over that pool, except when it already runs on one of the pool's threads: a picture
// drawn here keeps to its one thread and leaves the other cores to the main thread.
template <typename Work> std::future<std::invoke_result_t<Work>> startOnThreadPool(Work work) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
    std::future<std::invoke_result_t<Work>> result = task->get_future();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
    return result;
}

} // namespace deved
