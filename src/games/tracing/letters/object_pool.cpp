/*
 * Keeps a queue of idle, switched-off copies for each template name, and a table from that name to
 * its template. Both are filled from `templates` when the component is created. Get takes from the
 * front of a queue and instantiates a new copy when the queue runs dry; Return switches a copy off
 * and leaves it to a routine to put it at the back. Queued references can go empty while they
 * wait, so Get and CleanPool both drop such entries. DestroyAllPools reaches only what is waiting
 * in a queue, not what is lent out.
 */
#include "games/tracing/letters/object_pool.h"

namespace mibbo::games::letters {

MIBBO_REGISTER(ObjectPool);

void ObjectPool::Describe(Fields<ObjectPool>& fields) {
    fields("templates", &ObjectPool::templates);
    fields("initialSize", &ObjectPool::initialSize);
}

namespace {

std::string NameOf(const Asset<Template>& from) {
    return std::string(from->Name());
}

}  // namespace

// The copy takes the template's own name, the same string that keys both tables, and starts as a
// child of the pool's object.
SceneObject& ObjectPool::Make(const Asset<Template>& from) {
    SceneObject& made = from->Instantiate(&Object());
    made.SetName(NameOf(from));
    return made;
}

void ObjectPool::InitializePools() {
    for (const Asset<Template>& from : templates) {
        if (!from) {
            Log::Warning("ObjectPool: an empty template reference is skipped");
            continue;
        }
        // Two templates of one name share a queue: with an initialSize of 2 it ends up with four
        // copies, while templateDict keeps the later template.
        const std::string name = NameOf(from);
        // The entry is made even if initialSize is 0; Get then finds an empty queue and goes on to
        // instantiate.
        std::deque<Ref<SceneObject>>& queue = poolDict[name];
        for (int made = 0; made < initialSize; ++made) {
            SceneObject& copy = Make(from);
            copy.SetActive(false);
            queue.emplace_back(&copy);
        }
        templateDict[name] = from;
    }
}

SceneObject* ObjectPool::Get(const std::string& templateName) {
    if (templateName.empty()) {
        Log::Error("ObjectPool: a template name is empty");
        return nullptr;
    }
    auto queue = poolDict.find(templateName);
    if (queue == poolDict.end()) {
        // DestroyAllPools clears the queues but not templateDict, so a known name gets a fresh,
        // empty queue here instead of an error.
        if (!templateDict.contains(templateName)) {
            Log::Error("ObjectPool: no template is called {}", templateName);
            return nullptr;
        }
        queue = poolDict.emplace(templateName, std::deque<Ref<SceneObject>>{}).first;
    }
    int dropped = 0;
    // Empty references are dropped until a live copy turns up. With a queue of empty, empty, live,
    // `dropped` reaches 2, the third entry is returned and a single warning reports both.
    while (!queue->second.empty()) {
        // Copied out first, because pop_front destroys the queue's own element.
        const Ref<SceneObject> next = queue->second.front();
        queue->second.pop_front();
        if (next) {
            next->SetActive(true);
            if (dropped > 0)
                Log::Warning("ObjectPool: 从池 {0} 中清理了 {1} 个空引用对象", templateName, dropped);
            return next.Get();
        }
        ++dropped;
    }
    if (dropped > 0) Log::Warning("ObjectPool: 从池 {0} 中清理了 {1} 个空引用对象", templateName, dropped);
    // A name can have a queue and still no template, since Requeue makes a queue for whatever name
    // Return was given.
    const auto known = templateDict.find(templateName);
    if (known == templateDict.end() || !known->second) {
        Log::Error("ObjectPool: the template {} is empty", templateName);
        return nullptr;
    }
    SceneObject& made = Make(known->second);
    made.SetActive(true);
    return &made;
}

void ObjectPool::Return(const std::string& templateName, SceneObject* object) {
    if (!object) {
        Log::Warning("ObjectPool: 尝试回收空对象");
        return;
    }
    if (templateName.empty()) {
        Log::Warning("ObjectPool: the name of a returned object's template is empty");
        return;
    }
    // Taken home at once, so that it outlives the letter that borrowed it, though queued only in the next
    // frame.
    object->SetActive(false);
    object->SetParent(&Object(), Keep::LocalPose);
    StartRoutine(Requeue(templateName, object));
}

// Both parameters are held by value in the routine's frame, as they are needed after the wait:
// TraceCoverSpawner, for one, clears the very string it passed as soon as Return is back.
Routine ObjectPool::Requeue(std::string templateName, Ref<SceneObject> object) {
    co_await NextFrame{};
    // The object may have been destroyed during the wait; then nothing is queued.
    if (!object) co_return;
    poolDict[templateName].push_back(object);
}

void ObjectPool::CleanPool(const std::string& templateName) {
    const auto queue = poolDict.find(templateName);
    if (queue == poolDict.end()) return;
    const auto before = queue->second.size();
    std::erase_if(queue->second, [](const Ref<SceneObject>& object) { return !object; });
    const auto removed = before - queue->second.size();
    if (removed > 0) Log::Info("ObjectPool: 清理池 {0}，移除了 {1} 个空引用", templateName, removed);
}

void ObjectPool::CleanAllPools() {
    // CleanPool edits a queue but neither adds nor removes a map entry, so this loop and its
    // `name` reference stay valid.
    for (auto& [name, queue] : poolDict) CleanPool(name);
}

void ObjectPool::DestroyAllPools() {
    for (auto& [name, queue] : poolDict) {
        for (const Ref<SceneObject>& object : queue) {
            if (object) object->Destroy();
        }
    }
    poolDict.clear();
}

// Entries whose object has gone are counted until Get or CleanPool drops them. An unknown name
// gives 0 and makes no queue.
int ObjectPool::Idle(const std::string& templateName) const {
    const auto queue = poolDict.find(templateName);
    return queue == poolDict.end() ? 0 : static_cast<int>(queue->second.size());
}

}  // namespace mibbo::games::letters
