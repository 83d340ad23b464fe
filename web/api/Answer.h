#pragma once

#include "core/DataEntry.h"

#include <string>

// The JSON answer of one action: what the window shows after it and what
// it does once, field for field as TVista and TEfectos hold them (the
// format is in FerquilApi.h). The failure, if any, is written as its message.
std::string AnswerJson(const TVista& vista, const TEfectos& efectos);

// The message of a failure as the error box shows it, before its closing
// period; empty for none.
std::string FailureMessage(const std::exception_ptr& failure);
