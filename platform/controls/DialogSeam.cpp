/*
 * Holds the queued dialog answers and the log of requests in one object shared by the whole
 * process. Answers leave in the order they were pushed.
 */
#include "controls/DialogSeam.h"

#include <deque>

namespace {
struct Seam {
    std::deque<TDialogAnswer> Answers;
    std::vector<TDialogRequest> Requests;
};
Seam& TheSeam() {
    static Seam seam;
    return seam;
}
}  // namespace

TDialogFont TDialogFont::From(const TFont& font) {
    return {font.GetName(), font.GetHeight(), font.GetStyle(), font.GetColor(), font.GetCharset()};
}

void TDialogFont::AssignTo(TFont& font) const {
    font.SetName(Name);
    font.SetHeight(Height);
    font.SetStyle(Style);
    font.SetColor(Color);
    font.SetCharset(Charset);
}

void PushDialogAnswer(TDialogAnswer answer) { TheSeam().Answers.push_back(std::move(answer)); }

// This refers to the live log: later requests extend it and a reset empties it, so copy what must
// be kept.
const std::vector<TDialogRequest>& DialogRequests() { return TheSeam().Requests; }

void ResetDialogSeam() {
    TheSeam().Answers.clear();
    TheSeam().Requests.clear();
}

std::optional<TDialogAnswer> TakeDialogAnswer(const TDialogRequest& request) {
    Seam& seam = TheSeam();
    // Logged before the queue is checked, so a request is recorded even when no answer is waiting.
    seam.Requests.push_back(request);
    if (seam.Answers.empty()) return std::nullopt;
    TDialogAnswer answer = std::move(seam.Answers.front());
    seam.Answers.pop_front();
    return answer;
}
