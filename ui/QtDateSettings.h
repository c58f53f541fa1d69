#pragma once
// The short-date order and separator of the system locale, as Qt reads them.

#include "core/DateSettings.h"

namespace tavrix::ui {

class QtDateSettings final : public core::DateSettingsSource {
  public:
    core::Result<core::DateSettings> Read() const override;
};

}  // namespace tavrix::ui
