/*
 * Answers login, save and load at once with success and stores nothing: saved bytes are dropped,
 * and a load gives empty bytes whatever was saved before.
 */
#include "game/profile/cloud/CloudSave_Dummy.h"

#include "framework/foundation/concurrent/Futures.h"

namespace Brask::Quarvel {

using LumEngine::concurrent::Future;
using LumEngine::concurrent::Futures;

Future<bool> CloudSave_Dummy::Login() { return Futures::success(true); }

Future<bool> CloudSave_Dummy::Save(const std::string& /*saveID*/, const Bytes& /*data*/) { return Futures::success(true); }

Future<ICloudSavePlatform::Bytes> CloudSave_Dummy::Load(const std::string& /*saveID*/) { return Futures::success(Bytes{}); }

}  // namespace Brask::Quarvel
