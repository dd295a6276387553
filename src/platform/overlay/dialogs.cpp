/*
 * Keeps the questions put to the player in a queue, each with the promise behind the future that
 * Show returned. The view reads the front one through Current, and Answer removes it, which brings
 * up the next.
 */
#include "platform/overlay/dialogs.h"

#include <deque>

#include "engine/core/frame.h"
#include "engine/core/trace.h"

namespace mibbo::platform::Dialogs {
namespace {

struct Question {
    Dialog dialog;
    Promise<bool> answer;
};

std::deque<Question> questions;

const FrameHook kShutdown{Phase::Shutdown, [] { questions.clear(); }};

}  // namespace

Future<bool> Show(Dialog dialog) {
    Json::Array buttons{dialog.okLabel};
    if (dialog.cancelLabel) buttons.push_back(*dialog.cancelLabel);
    Trace::Record("dialog", dialog.title.empty() ? dialog.message : dialog.title,
                  {{"title", dialog.title}, {"message", dialog.message}, {"buttons", buttons}});
    questions.push_back({std::move(dialog)});
    return questions.back().answer.GetFuture();
}

const Dialog* Current() {
    return questions.empty() ? nullptr : &questions.front().dialog;
}

void Answer(bool positive) {
    if (questions.empty()) return;
    // The promise is taken out and its question removed before it succeeds, so anything the answer
    // sets off already finds the next dialog current.
    const Promise<bool> answer = questions.front().answer;
    questions.pop_front();
    answer.Succeed(positive);
}

}  // namespace mibbo::platform::Dialogs
