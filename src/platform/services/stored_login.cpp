#include "platform/services/stored_login.h"

#include <sys/stat.h>

#include "platform/storage/files.h"

namespace services::storedLogin {
namespace {

std::string folder() { return files::pathFor("logins", files::Directory::Documents); }

std::string pathOf(std::string_view service) { return folder().append("/").append(service); }

}  // namespace

net::Fields load(std::string_view service) {
  return net::decodeQuery(files::read(pathOf(service)).value_or(""));
}

void keep(std::string_view service, const net::Fields& login) {
  ::mkdir(folder().c_str(), S_IRWXU);
  files::replace(pathOf(service), net::encodeQuery(login));
}

void forget(std::string_view service) { files::remove(pathOf(service)); }

}  // namespace services::storedLogin
