#pragma once

#include <string>

namespace mibbo::platform {

enum class DeviceClass { Phone, Tablet };

/// The machine that the app runs on. Main thread only.
namespace Device {

/// A tablet unless start-up says otherwise.
DeviceClass Class();
void SetClass(DeviceClass deviceClass);

/// 32 hexadecimal digits, drawn at random for this data folder: it says nothing about the machine.
std::string Id();
std::string Model();
std::string SystemName();
std::string SystemVersion();
/// The machine's total memory, unless start-up says otherwise.
int MemoryMb();
void SetMemoryMb(int megabytes);

/// A desktop has nothing to shake, so this shows only in the trace.
void Vibrate(int milliseconds = 400);
/// Holds the screen saver off.
void KeepAwake(bool awake);
bool IsKeptAwake();

}  // namespace Device

}  // namespace mibbo::platform
