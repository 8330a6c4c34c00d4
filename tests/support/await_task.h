#pragma once

#include <QCoroTask>
#include <QTest>

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace brindle::test {

namespace detail {

template <typename T> struct Outcome {
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
};

template <> struct Outcome<void> {
    std::exception_ptr error;
    bool done = false;
};

// Shared ownership: a task that outlives a timed-out wait still has somewhere to report to.
template <typename T> QCoro::Task<> settle(QCoro::Task<T> task, std::shared_ptr<Outcome<T>> outcome)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
        } else {
            outcome->value.emplace(co_await std::move(task));
        }
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
}

} // namespace detail

// Runs a task to its end while the event loop keeps turning, then answers its value or rethrows
// its failure. (QCoro::waitFor never returns for a task that finished before it was called.)
template <typename T> T awaitTask(QCoro::Task<T>&& task, int timeoutMs = 60000)
{
    auto outcome = std::make_shared<detail::Outcome<T>>();
    auto settling = detail::settle(std::move(task), outcome);
    if (!QTest::qWaitFor([&] { return outcome->done; }, timeoutMs)) {
        throw std::runtime_error("the task did not finish in time");
    }
    if (outcome->error) {
        std::rethrow_exception(outcome->error);
    }
    if constexpr (!std::is_void_v<T>) {
        return std::move(*outcome->value);
    }
}

} // namespace brindle::test
