/*
 * Collects error messages in a set, sorted and without repeats, under a lock.
 */
#include "bake/pipeline/refusals.h"

namespace mibbo::bake {

void Refusals::Add(const std::exception& error, const Source* blamed) {
    if (dynamic_cast<const NeedsRefusedAsset*>(&error)) return;
    std::string message = error.what();
    // With a source `a.yaml`, `a.yaml:3: bad` becomes `content/a.yaml:3: bad`. A message without a
    // colon is looked up whole.
    if (sources.FindSource(message.substr(0, message.find(':')))) {
        message = "content/" + message;
    } else if (blamed) {
        message = "content/" + blamed->path + ": " + message;
    }
    const std::scoped_lock lock(mutex);
    messages.insert(std::move(message));
}

std::vector<std::string> Refusals::Sorted() const {
    const std::scoped_lock lock(mutex);
    return {messages.begin(), messages.end()};
}

}  // namespace mibbo::bake
