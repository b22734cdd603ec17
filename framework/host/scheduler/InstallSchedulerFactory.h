#pragma once

namespace LumHost::scheduler {

// Makes SchedulerFactory build plain Schedulers: the shared scheduler and every
// separate one. The game calls it once at start-up, before anything schedules.
void installSchedulerFactory();

}  // namespace LumHost::scheduler
