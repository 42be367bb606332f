#pragma once
// The procedures that editors and designers hand their results to.
#include <functional>
#include <memory>
#include <string>

class TPropertyEditor;

// Receives one value text.
using TValueProc = std::function<void(const std::string& value)>;
// Receives one editor together with its ownership.
using TEditorProc = std::function<void(std::unique_ptr<TPropertyEditor> editor)>;
