/*
 * Starts a local HTTPS server with a freshly made self-signed certificate and expects the web
 * client to refuse it with a connection error that mentions the certificate.
 */
#include "tests/support/TestNetwork.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/ec.h>

namespace Engine {
namespace {

TEST(WebClient, RefusesAServerWhoseCertificateNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, and the certificate is signed with its own key, so no
    // authority stands behind it.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from now for 3600 seconds, so the dates are in order during the test.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    WebRequest request;
    // Binding before the thread starts fixes the port for the URL.
    request.url = "https://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    const std::jthread listener([&] { server.listen_after_bind(); });

    const WebResponse response = Testing::TestNetwork().Exchange(request);
    // Must come before the end of the scope: the jthread's destructor joins, and listen_after_bind
    // returns only once the server is stopped.
    server.stop();

    EXPECT_EQ(response.result, WebResponse::Result::ConnectionError);
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
}

}  // namespace
}  // namespace Engine
